#include "f052.t"
