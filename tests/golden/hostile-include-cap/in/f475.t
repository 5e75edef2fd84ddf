#include "f476.t"
