#include "f975.t"
