#include "f247.t"
