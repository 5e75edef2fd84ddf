#include "f839.t"
