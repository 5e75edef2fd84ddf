#include "f002.t"
