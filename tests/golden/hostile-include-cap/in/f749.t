#include "f750.t"
