#include "f385.t"
