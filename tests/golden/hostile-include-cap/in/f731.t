#include "f732.t"
