#include "f273.t"
