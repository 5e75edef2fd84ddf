#include "f936.t"
