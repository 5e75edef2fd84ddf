#include "f718.t"
