#include "f182.t"
