#include "f881.t"
