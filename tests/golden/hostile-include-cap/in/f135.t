#include "f136.t"
