#include "f705.t"
