#include "f488.t"
