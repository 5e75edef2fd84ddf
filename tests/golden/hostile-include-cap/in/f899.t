#include "f900.t"
