#include "f378.t"
