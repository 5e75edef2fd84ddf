#include "f435.t"
