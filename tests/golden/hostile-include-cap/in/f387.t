#include "f388.t"
