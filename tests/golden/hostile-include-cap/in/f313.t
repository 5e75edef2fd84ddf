#include "f314.t"
