#include "f382.t"
