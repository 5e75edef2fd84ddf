#include "f392.t"
