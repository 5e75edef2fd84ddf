#include "f988.t"
