#include "f416.t"
