#include "f030.t"
