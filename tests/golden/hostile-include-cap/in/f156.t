#include "f157.t"
