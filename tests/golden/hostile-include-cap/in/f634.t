#include "f635.t"
