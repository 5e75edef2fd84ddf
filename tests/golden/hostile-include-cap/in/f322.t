#include "f323.t"
