#include "f952.t"
