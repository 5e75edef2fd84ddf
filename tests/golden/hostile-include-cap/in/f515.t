#include "f516.t"
