#include "f657.t"
