#include "f944.t"
