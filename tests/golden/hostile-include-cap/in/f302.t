#include "f303.t"
