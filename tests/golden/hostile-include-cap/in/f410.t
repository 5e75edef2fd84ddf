#include "f411.t"
