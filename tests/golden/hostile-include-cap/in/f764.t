#include "f765.t"
