#include "f903.t"
