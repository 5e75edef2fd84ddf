#include "f165.t"
