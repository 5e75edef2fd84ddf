#include "f467.t"
