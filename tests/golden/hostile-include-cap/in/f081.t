#include "f082.t"
