#include "f197.t"
