#include "f282.t"
