#include "f363.t"
