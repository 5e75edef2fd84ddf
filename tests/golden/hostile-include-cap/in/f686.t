#include "f687.t"
