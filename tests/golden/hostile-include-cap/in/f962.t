#include "f963.t"
