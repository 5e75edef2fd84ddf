#include "f677.t"
