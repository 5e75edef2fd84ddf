#include "f006.t"
