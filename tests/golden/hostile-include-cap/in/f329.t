#include "f330.t"
