#include "f824.t"
