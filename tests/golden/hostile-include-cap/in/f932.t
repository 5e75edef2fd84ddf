#include "f933.t"
