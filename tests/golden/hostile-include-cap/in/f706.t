#include "f707.t"
