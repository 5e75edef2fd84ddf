#include "f091.t"
