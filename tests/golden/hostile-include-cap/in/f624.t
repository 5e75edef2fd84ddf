#include "f625.t"
