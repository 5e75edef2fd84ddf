#include "f681.t"
