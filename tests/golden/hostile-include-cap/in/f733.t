#include "f734.t"
