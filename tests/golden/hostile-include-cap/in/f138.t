#include "f139.t"
