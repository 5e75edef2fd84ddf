#include "f174.t"
