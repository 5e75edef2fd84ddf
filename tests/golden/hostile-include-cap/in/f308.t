#include "f309.t"
