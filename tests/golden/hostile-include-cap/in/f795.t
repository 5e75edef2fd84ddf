#include "f796.t"
