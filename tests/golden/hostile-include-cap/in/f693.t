#include "f694.t"
