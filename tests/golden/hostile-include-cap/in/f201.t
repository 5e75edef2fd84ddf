#include "f202.t"
