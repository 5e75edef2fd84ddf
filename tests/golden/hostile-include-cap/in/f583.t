#include "f584.t"
