#include "f627.t"
