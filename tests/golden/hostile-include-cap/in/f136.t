#include "f137.t"
