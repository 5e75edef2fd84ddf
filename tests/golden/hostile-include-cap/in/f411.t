#include "f412.t"
