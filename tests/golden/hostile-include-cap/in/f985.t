#include "f986.t"
