#include "f290.t"
