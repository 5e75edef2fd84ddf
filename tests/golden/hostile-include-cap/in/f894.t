#include "f895.t"
