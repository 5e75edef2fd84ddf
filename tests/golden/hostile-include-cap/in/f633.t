#include "f634.t"
