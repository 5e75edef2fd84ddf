#include "f249.t"
