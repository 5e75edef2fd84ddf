#include "f586.t"
