#include "f497.t"
