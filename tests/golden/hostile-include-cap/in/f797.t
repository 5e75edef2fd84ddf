#include "f798.t"
