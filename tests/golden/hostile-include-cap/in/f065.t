#include "f066.t"
