#include "f366.t"
