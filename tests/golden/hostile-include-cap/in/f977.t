#include "f978.t"
