#include "f089.t"
