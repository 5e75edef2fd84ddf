#include "f739.t"
