#include "f999.t"
