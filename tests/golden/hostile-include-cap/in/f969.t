#include "f970.t"
