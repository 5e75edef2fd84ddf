#include "f840.t"
