#include "f276.t"
