#include "f972.t"
