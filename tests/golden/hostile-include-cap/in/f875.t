#include "f876.t"
