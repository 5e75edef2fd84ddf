#include "f103.t"
