#include "f928.t"
