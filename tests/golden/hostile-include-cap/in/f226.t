#include "f227.t"
