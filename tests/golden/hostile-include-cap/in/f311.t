#include "f312.t"
