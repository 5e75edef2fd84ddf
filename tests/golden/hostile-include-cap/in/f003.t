#include "f004.t"
