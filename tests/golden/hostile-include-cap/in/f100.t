#include "f101.t"
