#include "f949.t"
