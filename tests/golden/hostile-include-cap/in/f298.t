#include "f299.t"
