#include "f611.t"
