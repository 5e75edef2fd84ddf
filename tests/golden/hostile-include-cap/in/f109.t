#include "f110.t"
