#include "f087.t"
