#include "f280.t"
