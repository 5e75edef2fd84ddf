#include "f231.t"
