#include "f538.t"
