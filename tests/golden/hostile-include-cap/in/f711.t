#include "f712.t"
