#include "f029.t"
