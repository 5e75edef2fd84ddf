#include "f699.t"
