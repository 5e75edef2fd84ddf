#include "f050.t"
