#include "f036.t"
