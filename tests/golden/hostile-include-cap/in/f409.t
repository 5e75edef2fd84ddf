#include "f410.t"
