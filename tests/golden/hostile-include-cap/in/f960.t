#include "f961.t"
