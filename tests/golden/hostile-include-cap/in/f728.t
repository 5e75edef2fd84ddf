#include "f729.t"
