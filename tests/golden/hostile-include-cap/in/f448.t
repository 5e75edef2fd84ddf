#include "f449.t"
