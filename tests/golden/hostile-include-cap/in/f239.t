#include "f240.t"
