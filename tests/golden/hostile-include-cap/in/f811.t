#include "f812.t"
