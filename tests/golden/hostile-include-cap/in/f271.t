#include "f272.t"
