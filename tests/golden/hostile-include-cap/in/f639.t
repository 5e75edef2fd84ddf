#include "f640.t"
