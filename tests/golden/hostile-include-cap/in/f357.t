#include "f358.t"
