#include "f244.t"
