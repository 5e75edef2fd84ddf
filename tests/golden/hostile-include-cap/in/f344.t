#include "f345.t"
