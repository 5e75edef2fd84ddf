#include "f125.t"
