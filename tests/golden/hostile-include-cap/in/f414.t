#include "f415.t"
