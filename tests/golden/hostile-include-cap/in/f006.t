#include "f007.t"
