#include "f996.t"
