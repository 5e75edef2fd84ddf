#include "f200.t"
