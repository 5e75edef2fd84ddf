#include "f164.t"
