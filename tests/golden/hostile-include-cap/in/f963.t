#include "f964.t"
