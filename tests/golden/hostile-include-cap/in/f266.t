#include "f267.t"
