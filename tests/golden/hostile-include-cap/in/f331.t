#include "f332.t"
