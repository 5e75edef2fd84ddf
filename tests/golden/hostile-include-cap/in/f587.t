#include "f588.t"
