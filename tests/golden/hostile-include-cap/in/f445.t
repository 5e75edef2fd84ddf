#include "f446.t"
