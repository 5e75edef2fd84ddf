#include "f568.t"
