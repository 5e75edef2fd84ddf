#include "f514.t"
