#include "f596.t"
