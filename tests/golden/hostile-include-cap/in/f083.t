#include "f084.t"
