#include "f559.t"
