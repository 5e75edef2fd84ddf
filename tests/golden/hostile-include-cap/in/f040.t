#include "f041.t"
