#include "f661.t"
