#include "f836.t"
