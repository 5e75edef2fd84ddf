#include "f409.t"
