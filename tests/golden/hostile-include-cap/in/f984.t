#include "f985.t"
