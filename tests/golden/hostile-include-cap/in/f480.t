#include "f481.t"
