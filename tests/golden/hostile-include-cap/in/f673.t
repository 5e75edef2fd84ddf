#include "f674.t"
