#include "f850.t"
