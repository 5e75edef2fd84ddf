#include "f350.t"
