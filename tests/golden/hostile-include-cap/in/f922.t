#include "f923.t"
