#include "f610.t"
