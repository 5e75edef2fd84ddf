#include "f016.t"
