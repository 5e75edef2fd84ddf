#include "f211.t"
