#include "f784.t"
