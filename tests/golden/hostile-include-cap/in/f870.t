#include "f871.t"
