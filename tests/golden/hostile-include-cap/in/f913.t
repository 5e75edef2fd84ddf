#include "f914.t"
