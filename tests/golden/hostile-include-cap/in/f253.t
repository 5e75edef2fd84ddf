#include "f254.t"
