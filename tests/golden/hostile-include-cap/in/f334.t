#include "f335.t"
