#include "f800.t"
