#include "f484.t"
