#include "f003.t"
