#include "f807.t"
