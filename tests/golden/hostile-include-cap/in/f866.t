#include "f867.t"
