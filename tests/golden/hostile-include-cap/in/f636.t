#include "f637.t"
