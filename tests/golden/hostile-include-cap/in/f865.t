#include "f866.t"
