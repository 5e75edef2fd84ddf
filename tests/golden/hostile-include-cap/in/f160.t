#include "f161.t"
