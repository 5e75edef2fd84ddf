#include "f260.t"
