#include "f922.t"
