#include "f242.t"
