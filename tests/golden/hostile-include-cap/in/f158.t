#include "f159.t"
