#include "f218.t"
