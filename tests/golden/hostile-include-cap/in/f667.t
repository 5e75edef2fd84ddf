#include "f668.t"
