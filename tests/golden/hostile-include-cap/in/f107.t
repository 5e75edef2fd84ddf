#include "f108.t"
