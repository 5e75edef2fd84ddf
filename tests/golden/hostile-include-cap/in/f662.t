#include "f663.t"
