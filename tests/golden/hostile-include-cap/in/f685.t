#include "f686.t"
