#include "f633.t"
