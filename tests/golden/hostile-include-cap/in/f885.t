#include "f886.t"
