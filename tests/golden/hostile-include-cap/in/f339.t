#include "f340.t"
