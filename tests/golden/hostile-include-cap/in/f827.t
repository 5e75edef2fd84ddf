#include "f828.t"
