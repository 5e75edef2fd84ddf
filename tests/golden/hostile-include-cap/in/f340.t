#include "f341.t"
