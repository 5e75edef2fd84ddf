#include "f153.t"
