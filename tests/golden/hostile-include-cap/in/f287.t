#include "f288.t"
