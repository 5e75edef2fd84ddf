#include "f670.t"
