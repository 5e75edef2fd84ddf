#include "f754.t"
