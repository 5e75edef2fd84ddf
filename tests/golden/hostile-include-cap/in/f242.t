#include "f243.t"
