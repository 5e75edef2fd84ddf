#include "f847.t"
