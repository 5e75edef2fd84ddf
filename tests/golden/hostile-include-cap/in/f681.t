#include "f682.t"
