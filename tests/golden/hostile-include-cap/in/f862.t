#include "f863.t"
