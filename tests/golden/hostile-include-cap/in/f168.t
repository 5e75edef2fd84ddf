#include "f169.t"
