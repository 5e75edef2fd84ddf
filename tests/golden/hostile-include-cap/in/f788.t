#include "f789.t"
