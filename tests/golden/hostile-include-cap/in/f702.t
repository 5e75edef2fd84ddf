#include "f703.t"
