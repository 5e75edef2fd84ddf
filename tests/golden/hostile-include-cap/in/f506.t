#include "f507.t"
