#include "f991.t"
