#include "f937.t"
