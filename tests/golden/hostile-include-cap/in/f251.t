#include "f252.t"
