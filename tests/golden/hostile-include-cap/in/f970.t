#include "f971.t"
