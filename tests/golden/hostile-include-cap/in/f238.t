#include "f239.t"
