#include "f844.t"
