#include "f816.t"
