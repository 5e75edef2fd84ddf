#include "f015.t"
