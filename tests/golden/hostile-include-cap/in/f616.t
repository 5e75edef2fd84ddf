#include "f617.t"
