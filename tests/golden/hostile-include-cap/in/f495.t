#include "f496.t"
