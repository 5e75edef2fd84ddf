#include "f593.t"
