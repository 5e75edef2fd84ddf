#include "f010.t"
