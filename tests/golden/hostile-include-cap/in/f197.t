#include "f198.t"
