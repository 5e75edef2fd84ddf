#include "f997.t"
