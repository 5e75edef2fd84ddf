#include "f806.t"
