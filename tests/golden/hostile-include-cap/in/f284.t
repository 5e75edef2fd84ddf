#include "f285.t"
