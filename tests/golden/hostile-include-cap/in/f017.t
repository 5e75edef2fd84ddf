#include "f018.t"
