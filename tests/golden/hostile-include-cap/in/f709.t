#include "f710.t"
