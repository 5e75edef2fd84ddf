#include "f537.t"
