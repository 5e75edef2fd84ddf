#include "f271.t"
