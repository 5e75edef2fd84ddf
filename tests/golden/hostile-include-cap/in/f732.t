#include "f733.t"
