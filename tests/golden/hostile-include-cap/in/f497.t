#include "f498.t"
