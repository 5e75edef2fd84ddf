#include "f298.t"
