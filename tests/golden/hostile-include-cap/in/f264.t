#include "f265.t"
