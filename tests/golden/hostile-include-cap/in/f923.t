#include "f924.t"
