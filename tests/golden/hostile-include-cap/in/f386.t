#include "f387.t"
