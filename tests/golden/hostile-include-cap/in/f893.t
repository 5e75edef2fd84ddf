#include "f894.t"
