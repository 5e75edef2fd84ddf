#include "f528.t"
