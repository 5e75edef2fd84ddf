#include "f505.t"
