#include "f304.t"
