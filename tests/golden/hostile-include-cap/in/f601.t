#include "f602.t"
