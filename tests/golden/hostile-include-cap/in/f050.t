#include "f051.t"
