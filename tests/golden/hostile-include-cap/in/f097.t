#include "f098.t"
