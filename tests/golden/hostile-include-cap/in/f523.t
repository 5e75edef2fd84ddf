#include "f524.t"
