#include "f005.t"
