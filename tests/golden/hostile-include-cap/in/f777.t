#include "f778.t"
