#include "f980.t"
