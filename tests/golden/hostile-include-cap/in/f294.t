#include "f295.t"
