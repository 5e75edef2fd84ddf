#include "f965.t"
