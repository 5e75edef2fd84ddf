#include "f315.t"
