#include "f011.t"
