#include "f950.t"
