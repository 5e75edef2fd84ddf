#include "f186.t"
