#include "f520.t"
