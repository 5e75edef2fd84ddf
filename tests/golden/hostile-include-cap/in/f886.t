#include "f887.t"
