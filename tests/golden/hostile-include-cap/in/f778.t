#include "f779.t"
