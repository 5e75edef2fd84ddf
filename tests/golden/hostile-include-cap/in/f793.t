#include "f794.t"
