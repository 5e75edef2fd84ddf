#include "f487.t"
