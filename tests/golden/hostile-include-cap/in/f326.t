#include "f327.t"
