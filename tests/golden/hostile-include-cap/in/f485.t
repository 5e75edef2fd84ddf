#include "f486.t"
