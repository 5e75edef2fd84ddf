#include "f833.t"
