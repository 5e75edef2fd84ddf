#include "f904.t"
