#include "f255.t"
