#include "f967.t"
