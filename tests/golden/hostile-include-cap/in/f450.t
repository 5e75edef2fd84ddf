#include "f451.t"
