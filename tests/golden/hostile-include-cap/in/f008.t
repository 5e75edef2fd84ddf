#include "f009.t"
