#include "f374.t"
