#include "f099.t"
