#include "f772.t"
