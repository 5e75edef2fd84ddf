#include "f841.t"
