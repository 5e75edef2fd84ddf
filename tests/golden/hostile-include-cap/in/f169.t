#include "f170.t"
