#include "f898.t"
