#include "f576.t"
