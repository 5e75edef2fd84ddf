#include "f344.t"
