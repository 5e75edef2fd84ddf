#include "f337.t"
