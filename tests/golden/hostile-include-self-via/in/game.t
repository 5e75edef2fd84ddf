#include "a.t"
#include "c.t"
#include "c.t"
