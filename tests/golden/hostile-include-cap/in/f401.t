#include "f402.t"
