#include "f080.t"
