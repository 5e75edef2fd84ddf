#include "f291.t"
