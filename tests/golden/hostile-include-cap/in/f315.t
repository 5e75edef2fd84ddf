#include "f316.t"
