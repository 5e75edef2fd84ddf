#include "f408.t"
