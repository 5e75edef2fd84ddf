#include "f542.t"
