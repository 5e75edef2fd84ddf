#include "f868.t"
