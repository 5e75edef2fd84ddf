#include "f070.t"
