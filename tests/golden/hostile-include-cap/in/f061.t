#include "f062.t"
