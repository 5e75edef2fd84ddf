#include "f095.t"
