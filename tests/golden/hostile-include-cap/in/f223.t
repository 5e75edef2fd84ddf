#include "f224.t"
