#include "f130.t"
