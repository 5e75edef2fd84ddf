#include "f598.t"
