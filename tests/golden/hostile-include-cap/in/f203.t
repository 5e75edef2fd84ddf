#include "f204.t"
