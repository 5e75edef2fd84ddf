#include "f215.t"
