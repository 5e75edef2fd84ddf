#include "f109.t"
