#include "f829.t"
