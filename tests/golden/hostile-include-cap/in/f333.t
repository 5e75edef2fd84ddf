#include "f334.t"
