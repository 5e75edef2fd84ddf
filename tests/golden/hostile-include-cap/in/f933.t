#include "f934.t"
