#include "f820.t"
