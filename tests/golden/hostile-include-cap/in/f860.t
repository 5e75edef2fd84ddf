#include "f861.t"
