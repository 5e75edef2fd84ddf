#include "f932.t"
