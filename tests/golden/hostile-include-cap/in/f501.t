#include "f502.t"
