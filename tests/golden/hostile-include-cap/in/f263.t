#include "f264.t"
