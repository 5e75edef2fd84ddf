#include "f713.t"
