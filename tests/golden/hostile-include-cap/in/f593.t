#include "f594.t"
