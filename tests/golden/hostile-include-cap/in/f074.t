#include "f075.t"
