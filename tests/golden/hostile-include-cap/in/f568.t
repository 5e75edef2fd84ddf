#include "f569.t"
