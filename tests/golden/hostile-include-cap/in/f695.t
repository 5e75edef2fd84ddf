#include "f696.t"
