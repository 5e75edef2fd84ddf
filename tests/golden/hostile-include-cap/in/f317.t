#include "f318.t"
