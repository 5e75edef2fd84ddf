#include "f998.t"
