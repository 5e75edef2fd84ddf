#include "f437.t"
