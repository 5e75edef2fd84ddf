#include "f723.t"
