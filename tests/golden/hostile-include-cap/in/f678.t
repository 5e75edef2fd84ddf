#include "f679.t"
