#include "f843.t"
