#include "f156.t"
