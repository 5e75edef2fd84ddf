#include "f124.t"
