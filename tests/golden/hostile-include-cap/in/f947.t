#include "f948.t"
