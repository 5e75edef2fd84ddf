#include "f144.t"
