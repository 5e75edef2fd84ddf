#include "f525.t"
