#include "f695.t"
