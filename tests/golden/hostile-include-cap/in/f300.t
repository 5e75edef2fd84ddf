#include "f301.t"
