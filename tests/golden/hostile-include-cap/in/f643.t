#include "f644.t"
