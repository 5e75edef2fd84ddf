#include "f493.t"
