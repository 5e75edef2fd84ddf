#include "f120.t"
