#include "f954.t"
