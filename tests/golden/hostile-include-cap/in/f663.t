#include "f664.t"
