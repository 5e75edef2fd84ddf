#include "f962.t"
