#include "f575.t"
