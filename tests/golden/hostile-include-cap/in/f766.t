#include "f767.t"
