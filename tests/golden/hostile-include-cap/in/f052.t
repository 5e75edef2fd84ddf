#include "f053.t"
