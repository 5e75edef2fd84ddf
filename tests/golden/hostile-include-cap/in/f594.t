#include "f595.t"
