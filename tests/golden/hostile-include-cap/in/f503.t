#include "f504.t"
