#include "f891.t"
