#include "f512.t"
