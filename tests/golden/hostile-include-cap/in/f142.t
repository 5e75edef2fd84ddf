#include "f143.t"
