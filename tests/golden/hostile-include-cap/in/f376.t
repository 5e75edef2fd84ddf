#include "f377.t"
