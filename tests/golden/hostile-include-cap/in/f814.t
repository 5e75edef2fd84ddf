#include "f815.t"
