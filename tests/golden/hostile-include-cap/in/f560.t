#include "f561.t"
