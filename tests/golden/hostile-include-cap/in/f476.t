#include "f477.t"
