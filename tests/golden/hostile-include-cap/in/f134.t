#include "f135.t"
