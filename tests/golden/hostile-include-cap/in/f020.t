#include "f021.t"
