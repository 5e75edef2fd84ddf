#include "f870.t"
