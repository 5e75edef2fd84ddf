#include "f187.t"
