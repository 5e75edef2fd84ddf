#include "f201.t"
