#include "f628.t"
