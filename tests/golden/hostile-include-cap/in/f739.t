#include "f740.t"
