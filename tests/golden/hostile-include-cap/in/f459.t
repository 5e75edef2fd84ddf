#include "f460.t"
