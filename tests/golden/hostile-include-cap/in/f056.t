#include "f057.t"
