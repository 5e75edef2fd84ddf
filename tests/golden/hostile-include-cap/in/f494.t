#include "f495.t"
