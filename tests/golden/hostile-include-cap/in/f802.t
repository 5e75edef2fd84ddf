#include "f803.t"
