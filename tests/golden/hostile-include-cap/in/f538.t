#include "f539.t"
