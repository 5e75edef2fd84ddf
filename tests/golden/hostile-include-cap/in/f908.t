#include "f909.t"
