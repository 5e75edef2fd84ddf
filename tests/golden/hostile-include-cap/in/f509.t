#include "f510.t"
