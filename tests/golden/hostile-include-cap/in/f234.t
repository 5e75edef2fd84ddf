#include "f235.t"
