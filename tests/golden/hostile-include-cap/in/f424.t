#include "f425.t"
