#include "f958.t"
