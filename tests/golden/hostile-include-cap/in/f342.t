#include "f343.t"
