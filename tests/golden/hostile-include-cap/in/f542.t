#include "f543.t"
