#include "f872.t"
