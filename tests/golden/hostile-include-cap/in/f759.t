#include "f760.t"
