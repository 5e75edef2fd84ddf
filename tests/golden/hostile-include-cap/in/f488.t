#include "f489.t"
