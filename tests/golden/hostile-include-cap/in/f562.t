#include "f563.t"
