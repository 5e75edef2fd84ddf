#include "f490.t"
