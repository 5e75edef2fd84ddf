#include "f055.t"
