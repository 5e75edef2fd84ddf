#include "f372.t"
