#include "f065.t"
