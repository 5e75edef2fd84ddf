#include "f397.t"
