#include "f648.t"
