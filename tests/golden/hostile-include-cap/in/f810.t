#include "f811.t"
