#include "f168.t"
