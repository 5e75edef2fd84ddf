#include "f090.t"
