#include "f293.t"
