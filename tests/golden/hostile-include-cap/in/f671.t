#include "f672.t"
