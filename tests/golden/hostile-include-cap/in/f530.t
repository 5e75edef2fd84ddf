#include "f531.t"
