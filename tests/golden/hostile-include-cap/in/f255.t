#include "f256.t"
