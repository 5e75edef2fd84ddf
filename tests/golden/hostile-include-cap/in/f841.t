#include "f842.t"
