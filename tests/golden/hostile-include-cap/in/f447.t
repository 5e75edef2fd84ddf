#include "f448.t"
