#include "f566.t"
