#include "f475.t"
