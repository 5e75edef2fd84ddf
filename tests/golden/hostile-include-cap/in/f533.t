#include "f534.t"
