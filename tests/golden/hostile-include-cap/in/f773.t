#include "f774.t"
