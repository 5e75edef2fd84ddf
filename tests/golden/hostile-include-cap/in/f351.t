#include "f352.t"
