#include "f854.t"
