#include "f297.t"
