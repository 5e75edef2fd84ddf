#include "f685.t"
