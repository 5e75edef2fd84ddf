#include "f766.t"
