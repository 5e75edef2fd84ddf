#include "f313.t"
