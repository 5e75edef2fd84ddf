#include "f689.t"
