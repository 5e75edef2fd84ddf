#include "f375.t"
