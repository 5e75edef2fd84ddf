#include "f913.t"
