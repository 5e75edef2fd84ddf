#include "f619.t"
