#include "f213.t"
