#include "f261.t"
