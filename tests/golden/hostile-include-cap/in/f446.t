#include "f447.t"
