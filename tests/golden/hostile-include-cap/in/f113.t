#include "f114.t"
