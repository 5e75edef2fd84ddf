#include "b.t"
