#include "f037.t"
