#include "f706.t"
