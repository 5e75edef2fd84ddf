#include "f959.t"
