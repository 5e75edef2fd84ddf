#include "f987.t"
