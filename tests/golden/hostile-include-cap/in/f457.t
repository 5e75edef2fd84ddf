#include "f458.t"
