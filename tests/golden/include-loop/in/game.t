#include "a.t"
