#include "f790.t"
