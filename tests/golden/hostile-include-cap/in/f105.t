#include "f106.t"
