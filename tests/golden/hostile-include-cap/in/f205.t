#include "f206.t"
