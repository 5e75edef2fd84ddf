#include "f203.t"
