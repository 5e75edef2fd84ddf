#include "f042.t"
