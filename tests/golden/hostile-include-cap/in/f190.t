#include "f191.t"
