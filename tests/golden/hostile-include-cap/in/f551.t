#include "f552.t"
