#include "f212.t"
