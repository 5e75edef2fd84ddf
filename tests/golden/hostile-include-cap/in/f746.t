#include "f747.t"
