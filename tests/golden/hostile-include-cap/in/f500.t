#include "f501.t"
