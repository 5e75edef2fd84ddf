#include "f983.t"
