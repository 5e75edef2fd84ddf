#include "f094.t"
