#include "f022.t"
