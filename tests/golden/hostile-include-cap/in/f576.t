#include "f577.t"
