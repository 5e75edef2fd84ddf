#include "f111.t"
