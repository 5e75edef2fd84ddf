#include "f608.t"
