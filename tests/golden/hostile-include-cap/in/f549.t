#include "f550.t"
