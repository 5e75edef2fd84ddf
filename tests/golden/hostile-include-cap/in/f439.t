#include "f440.t"
