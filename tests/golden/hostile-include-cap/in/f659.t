#include "f660.t"
