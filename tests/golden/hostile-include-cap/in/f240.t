#include "f241.t"
