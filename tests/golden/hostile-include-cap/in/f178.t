#include "f179.t"
