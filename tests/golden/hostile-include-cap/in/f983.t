#include "f984.t"
