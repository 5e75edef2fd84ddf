#include "f013.t"
