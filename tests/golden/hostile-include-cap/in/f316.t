#include "f317.t"
