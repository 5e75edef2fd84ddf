#include "f403.t"
