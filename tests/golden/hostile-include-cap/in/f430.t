#include "f431.t"
