#include "f620.t"
