#include "f462.t"
