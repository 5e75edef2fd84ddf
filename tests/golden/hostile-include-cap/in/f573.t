#include "f574.t"
