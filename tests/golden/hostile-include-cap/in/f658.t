#include "f659.t"
