#include "f048.t"
