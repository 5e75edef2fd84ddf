#include "f395.t"
