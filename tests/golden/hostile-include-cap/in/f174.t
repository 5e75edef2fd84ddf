#include "f175.t"
