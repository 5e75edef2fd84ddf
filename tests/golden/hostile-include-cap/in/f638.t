#include "f639.t"
