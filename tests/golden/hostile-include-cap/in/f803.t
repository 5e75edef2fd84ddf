#include "f804.t"
