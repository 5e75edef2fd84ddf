#include "f818.t"
