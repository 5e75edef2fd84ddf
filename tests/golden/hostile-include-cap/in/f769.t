#include "f770.t"
