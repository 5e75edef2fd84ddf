#include "f032.t"
