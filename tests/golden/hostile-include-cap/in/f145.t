#include "f146.t"
