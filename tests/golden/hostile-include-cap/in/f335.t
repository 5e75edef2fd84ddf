#include "f336.t"
