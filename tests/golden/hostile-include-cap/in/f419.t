#include "f420.t"
