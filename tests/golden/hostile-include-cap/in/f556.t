#include "f557.t"
