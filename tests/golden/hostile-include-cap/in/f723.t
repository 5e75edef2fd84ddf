#include "f724.t"
