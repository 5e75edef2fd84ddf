#include "f107.t"
