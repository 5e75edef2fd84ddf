#include "f857.t"
