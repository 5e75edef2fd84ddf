#include "f533.t"
