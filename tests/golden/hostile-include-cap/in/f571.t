#include "f572.t"
