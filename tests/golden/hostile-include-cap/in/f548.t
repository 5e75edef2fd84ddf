#include "f549.t"
