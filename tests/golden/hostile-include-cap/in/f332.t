#include "f333.t"
