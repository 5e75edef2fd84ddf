#include "f494.t"
