#include "f339.t"
