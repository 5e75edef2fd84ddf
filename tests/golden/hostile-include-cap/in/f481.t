#include "f482.t"
