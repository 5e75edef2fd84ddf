#include "f407.t"
