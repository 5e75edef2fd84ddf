#include "f607.t"
