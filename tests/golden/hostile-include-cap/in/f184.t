#include "f185.t"
