#include "f078.t"
