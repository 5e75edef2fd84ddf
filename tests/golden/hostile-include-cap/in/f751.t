#include "f752.t"
