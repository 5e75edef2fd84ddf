#include "f675.t"
