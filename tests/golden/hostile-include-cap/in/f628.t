#include "f629.t"
