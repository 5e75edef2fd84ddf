#include "f205.t"
