#include "f918.t"
