#include "f188.t"
