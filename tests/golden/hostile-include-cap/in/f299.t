#include "f300.t"
