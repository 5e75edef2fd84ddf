#include "f646.t"
