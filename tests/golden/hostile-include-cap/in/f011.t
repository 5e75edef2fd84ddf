#include "f012.t"
