#include "f935.t"
