#include "f128.t"
