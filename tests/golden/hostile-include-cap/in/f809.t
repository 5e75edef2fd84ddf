#include "f810.t"
