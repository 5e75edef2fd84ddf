#include "f966.t"
