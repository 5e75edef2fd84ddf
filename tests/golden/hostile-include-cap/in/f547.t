#include "f548.t"
