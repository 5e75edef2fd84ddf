#include "f376.t"
