#include "f517.t"
