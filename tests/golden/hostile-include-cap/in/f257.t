#include "f258.t"
