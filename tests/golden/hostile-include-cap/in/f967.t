#include "f968.t"
