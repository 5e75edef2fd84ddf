#include "f222.t"
