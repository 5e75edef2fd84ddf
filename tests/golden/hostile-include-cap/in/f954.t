#include "f955.t"
