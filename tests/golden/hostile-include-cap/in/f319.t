#include "f320.t"
