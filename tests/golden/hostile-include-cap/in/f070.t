#include "f071.t"
