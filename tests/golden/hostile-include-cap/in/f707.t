#include "f708.t"
