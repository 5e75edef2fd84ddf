#include "f122.t"
