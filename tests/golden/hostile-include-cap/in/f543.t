#include "f544.t"
