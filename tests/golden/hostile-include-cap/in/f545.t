#include "f546.t"
