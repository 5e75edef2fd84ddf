#include "f342.t"
