#include "f560.t"
