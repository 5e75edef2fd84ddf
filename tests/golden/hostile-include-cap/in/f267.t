#include "f268.t"
