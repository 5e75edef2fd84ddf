#include "f649.t"
