#include "f008.t"
