#include "f832.t"
