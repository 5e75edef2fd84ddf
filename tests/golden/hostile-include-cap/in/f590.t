#include "f591.t"
