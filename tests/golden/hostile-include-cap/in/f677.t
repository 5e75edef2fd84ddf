#include "f678.t"
