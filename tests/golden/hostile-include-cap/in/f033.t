#include "f034.t"
