#include "f061.t"
