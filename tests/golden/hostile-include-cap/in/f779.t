#include "f780.t"
