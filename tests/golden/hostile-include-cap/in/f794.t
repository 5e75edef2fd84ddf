#include "f795.t"
