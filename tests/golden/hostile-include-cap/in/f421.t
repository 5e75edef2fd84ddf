#include "f422.t"
