#include "f977.t"
