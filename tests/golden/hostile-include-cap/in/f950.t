#include "f951.t"
