#include "f709.t"
