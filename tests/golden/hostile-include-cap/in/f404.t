#include "f405.t"
