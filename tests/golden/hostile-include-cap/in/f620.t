#include "f621.t"
