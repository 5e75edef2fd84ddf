#include "f463.t"
