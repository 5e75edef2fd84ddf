#include "f097.t"
