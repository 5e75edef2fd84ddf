#include "f826.t"
