#include "f690.t"
