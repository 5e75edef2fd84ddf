#include "f474.t"
