#include "f603.t"
