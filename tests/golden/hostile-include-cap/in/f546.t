#include "f547.t"
