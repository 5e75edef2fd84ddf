#include "f031.t"
