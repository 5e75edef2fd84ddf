#include "f470.t"
