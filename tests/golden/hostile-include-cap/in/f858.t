#include "f859.t"
