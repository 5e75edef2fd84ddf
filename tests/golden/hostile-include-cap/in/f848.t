#include "f849.t"
