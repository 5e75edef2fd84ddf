#include "f208.t"
