#include "f755.t"
