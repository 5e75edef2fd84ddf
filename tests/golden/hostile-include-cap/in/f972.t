#include "f973.t"
