#include "f717.t"
