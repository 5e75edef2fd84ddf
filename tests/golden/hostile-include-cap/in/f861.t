#include "f862.t"
