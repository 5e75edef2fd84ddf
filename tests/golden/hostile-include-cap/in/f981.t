#include "f982.t"
