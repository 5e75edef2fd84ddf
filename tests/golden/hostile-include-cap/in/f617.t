#include "f618.t"
