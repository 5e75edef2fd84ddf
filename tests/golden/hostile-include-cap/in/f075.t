#include "f076.t"
