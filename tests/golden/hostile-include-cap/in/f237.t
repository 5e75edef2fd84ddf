#include "f238.t"
