#include "f177.t"
