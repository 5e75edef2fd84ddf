#include "f762.t"
