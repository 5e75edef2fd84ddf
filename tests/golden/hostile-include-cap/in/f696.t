#include "f697.t"
