#include "f483.t"
