#include "f478.t"
