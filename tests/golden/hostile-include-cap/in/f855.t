#include "f856.t"
