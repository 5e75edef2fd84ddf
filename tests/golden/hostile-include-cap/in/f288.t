#include "f289.t"
