#include "f308.t"
