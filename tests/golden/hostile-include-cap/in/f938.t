#include "f939.t"
