#include "f615.t"
