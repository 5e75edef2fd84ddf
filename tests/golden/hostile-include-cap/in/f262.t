#include "f263.t"
