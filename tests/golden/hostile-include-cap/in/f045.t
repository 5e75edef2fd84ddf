#include "f046.t"
