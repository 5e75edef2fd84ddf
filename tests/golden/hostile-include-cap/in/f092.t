#include "f093.t"
