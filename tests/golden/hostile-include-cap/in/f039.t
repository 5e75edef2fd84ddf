#include "f040.t"
