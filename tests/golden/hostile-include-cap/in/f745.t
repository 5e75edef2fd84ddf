#include "f746.t"
