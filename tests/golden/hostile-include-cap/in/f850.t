#include "f851.t"
