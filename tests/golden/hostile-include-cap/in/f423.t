#include "f424.t"
