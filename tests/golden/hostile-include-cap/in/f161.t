#include "f162.t"
