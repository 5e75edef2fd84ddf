#include "f698.t"
