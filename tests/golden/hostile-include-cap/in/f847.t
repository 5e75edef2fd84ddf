#include "f848.t"
